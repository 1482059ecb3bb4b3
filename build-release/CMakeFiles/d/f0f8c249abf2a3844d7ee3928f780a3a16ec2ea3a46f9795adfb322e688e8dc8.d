src/tulvo_core_resources_1_autogen/timestamp: \
  /usr/lib/x86_64-linux-gnu/cmake/Qt6Core/Qt6CoreConfigureFileTemplate.in \
  /work/wt/fix-core/src/CMakeLists.txt \
  /usr/bin/cmake
