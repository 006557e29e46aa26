target_link_libraries(game_tests PRIVATE GTest::gmock)
add_dependencies(game_tests pebblekin)
