# ThreadSanitizer is run on the tests that drive worker threads (tools/checks/41-tsan.sh): one
# program of only their files, so that build compiles the libraries and these, not every test.
if(NOT RV_TSAN OR NOT TARGET rv_testcommon)
    return()
endif()
add_executable(thread_tests
    tests/game/social/ProfilePictureDownloaderTest.cpp
    tests/game/social/FQFBUtilTest.cpp
    tests/game/social/https/PictureServer.cpp
    tests/engine/SpriteTest.cpp
    tests/engine/RenderFixtures.cpp
    tests/leveldoc/LevelLoaderTest.cpp
    tests/leveldoc/ShippedDocumentsTest.cpp
    tests/desktop/ScreenshotWriterTest.cpp
    tests/desktop/PngReadBack.cpp
    desktop/ScreenshotWriter.cpp
    desktop/PngWriter.cpp)
target_link_libraries(thread_tests PRIVATE rv_testcommon GTest::gtest_main)
target_include_directories(thread_tests PRIVATE ${CMAKE_SOURCE_DIR}/desktop ${CMAKE_SOURCE_DIR}/tests/desktop)
