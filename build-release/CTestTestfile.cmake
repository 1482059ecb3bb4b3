# CMake generated Testfile for 
# Source directory: /work/wt/fix-core
# Build directory: /work/wt/fix-core/build-release
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("src")
subdirs("tools/standin-server")
subdirs("tests")
subdirs("bench")
