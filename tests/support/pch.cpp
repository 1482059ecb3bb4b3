// Anchors the shared precompiled header of the test executables (one per support library).
