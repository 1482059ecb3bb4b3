# CMake generated Testfile for 
# Source directory: /work/wt/fix-core/bench
# Build directory: /work/wt/fix-core/build-release/bench
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
