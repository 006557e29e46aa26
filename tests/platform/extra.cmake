add_executable(desktop_probe support/probe/main.cpp)
target_link_libraries(desktop_probe PRIVATE pebblekin_desktop)

target_link_libraries(platform_tests PRIVATE pebblekin_desktop GTest::gmock)
add_dependencies(platform_tests desktop_probe pebblekin)
