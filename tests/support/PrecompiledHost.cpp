// The one source of the targets that make the test programs' precompiled
// headers (tests/CMakeLists.txt): they compile nothing but those headers.
