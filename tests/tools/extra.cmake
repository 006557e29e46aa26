target_link_libraries(tools_tests PRIVATE pebblekin_drive_session GTest::gmock)
add_dependencies(tools_tests pebblekin-drive)
