// Compiled only to build a precompiled header that the test programs reuse
// (tests/CMakeLists.txt).
