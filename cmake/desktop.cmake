# The host's own code (all of desktop/ but main.cpp) is also linked into its tests, and the host
# binary is run headless and, outside the sanitizer build, in a window under Xvfb (once with its
# sound recorded) and against its memory budget.

# The window's icon is built into the program (the browser build's too, where it does nothing).
if(TARGET rivavede3)
    set(RV_WINDOW_ICON ${CMAKE_SOURCE_DIR}/desktop/icons/64.png)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${RV_WINDOW_ICON})
    file(READ ${RV_WINDOW_ICON} RV_ICON_HEX HEX)
    string(REGEX REPLACE "(..)" "0x\\1," RV_ICON_BYTES "${RV_ICON_HEX}")
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/WindowIcon.inc CONTENT "${RV_ICON_BYTES}\n")
    target_include_directories(rivavede3 PRIVATE ${CMAKE_BINARY_DIR}/generated)
endif()
# The browser build makes a web site of its own (web.cmake).
if(EMSCRIPTEN)
    return()
endif()
# The host asks the X server itself whether a window manager runs (F11 on a bare server).
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
target_link_libraries(rv_desktop PUBLIC PkgConfig::X11)
# The autoplay benchmark runs the host itself; the screenshot benchmark times its writer.
foreach(user desktop_tests bench_autoplay bench_screenshots)
    if(TARGET ${user})
        target_link_libraries(${user} PRIVATE rv_desktop)
        target_include_directories(${user} PRIVATE ${CMAKE_SOURCE_DIR}/desktop)
    endif()
endforeach()
if(TARGET rivavede3)
    add_test(NAME desktop_headless_run
        COMMAND bash ${CMAKE_SOURCE_DIR}/tests/desktop/headless-run.sh $<TARGET_FILE:rivavede3>)
    set_tests_properties(desktop_headless_run PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" TIMEOUT 120)
    add_test(NAME desktop_replay COMMAND bash ${CMAKE_SOURCE_DIR}/tests/desktop/replay.sh $<TARGET_FILE:rivavede3>)
    set_tests_properties(desktop_replay PROPERTIES TIMEOUT 600)
    add_test(NAME desktop_hostile_runs
        COMMAND bash ${CMAKE_SOURCE_DIR}/tests/desktop/hostile-runs.sh $<TARGET_FILE:rivavede3>)
    set_tests_properties(desktop_hostile_runs PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" TIMEOUT 300)
    # The sanitizer build runs ten times slower: one Puzzle level there.
    if(RV_SANITIZE)
        set(RV_DEVICE_PLAY_LEVELS 1)
    else()
        set(RV_DEVICE_PLAY_LEVELS 3)
    endif()
    add_test(NAME desktop_device_play COMMAND bash ${CMAKE_SOURCE_DIR}/tests/desktop/device-play.sh
        $<TARGET_FILE:rivavede3> ${RV_DEVICE_PLAY_LEVELS})
    set_tests_properties(desktop_device_play PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" TIMEOUT 600)
    add_test(NAME desktop_install COMMAND bash ${CMAKE_SOURCE_DIR}/tests/desktop/install.sh ${CMAKE_BINARY_DIR})
    set_tests_properties(desktop_install PROPERTIES TIMEOUT 120)
    add_test(NAME desktop_soak COMMAND bash ${CMAKE_SOURCE_DIR}/tests/desktop/soak.sh $<TARGET_FILE:rivavede3> 10)
    set_tests_properties(desktop_soak PROPERTIES TIMEOUT 900)
    if(NOT RV_SANITIZE)
        add_test(NAME desktop_window_smoke
            COMMAND bash ${CMAKE_SOURCE_DIR}/tests/desktop/window-smoke.sh $<TARGET_FILE:rivavede3>)
        set_tests_properties(desktop_window_smoke PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" TIMEOUT 120)
        add_test(NAME desktop_keys_window
            COMMAND bash ${CMAKE_SOURCE_DIR}/tests/desktop/keys-window.sh $<TARGET_FILE:rivavede3>)
        set_tests_properties(desktop_keys_window PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" TIMEOUT 120
            SKIP_RETURN_CODE 77)
        # Sanitizers inflate memory, so the budget is only held against the plain build.
        add_test(NAME desktop_peak_memory COMMAND python3 ${CMAKE_SOURCE_DIR}/bench/memory $<TARGET_FILE:rivavede3>)
        set_tests_properties(desktop_peak_memory PROPERTIES TIMEOUT 120)
        # Debian's interpreter, for which python3-numpy is installed.
        add_test(NAME desktop_audio COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/desktop/audio.py
            $<TARGET_FILE:rivavede3>)
        set_tests_properties(desktop_audio PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77)
        # Real time, mostly waiting: started first, they leave the cores to the other tests.
        set_tests_properties(desktop_audio desktop_keys_window desktop_window_smoke PROPERTIES COST 100)
    endif()
    # CTest starts the costliest tests first: these whole runs of the game go out beside the short
    # tests rather than alone at the end.
    set_tests_properties(desktop_soak desktop_replay desktop_device_play desktop_headless_run
        desktop_hostile_runs PROPERTIES COST 50)
endif()

if(TARGET rivavede3)
    # The linker writes link/rivavede3; build/rivavede3 is replaced by a rename, so a game started
    # from it during a build never finds it missing or half written.
    set_target_properties(rivavede3 PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/link)
    add_custom_command(TARGET rivavede3 POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:rivavede3> ${CMAKE_BINARY_DIR}/rivavede3.partial
        COMMAND ${CMAKE_COMMAND} -E rename ${CMAKE_BINARY_DIR}/rivavede3.partial ${CMAKE_BINARY_DIR}/rivavede3
        VERBATIM)

    # `cmake --install`: the program finds its resources in ../share/rivavede3/ beside it, or in
    # ../share/games/rivavede3/ for Debian's games layout
    # (-DCMAKE_INSTALL_BINDIR=games -DRV_INSTALL_DATADIR=share/games/rivavede3).
    include(GNUInstallDirs)
    set(RV_APP_ID com.fernquill.rivavede3)
    set(RV_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/rivavede3 CACHE STRING "Where the game's resources are installed")
    install(TARGETS rivavede3 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(DIRECTORY ${CMAKE_SOURCE_DIR}/Resources DESTINATION ${RV_INSTALL_DATADIR})
    install(FILES ${CMAKE_SOURCE_DIR}/desktop/${RV_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${CMAKE_SOURCE_DIR}/desktop/${RV_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${CMAKE_SOURCE_DIR}/desktop/rivavede3.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
    foreach(size 48 64 128 256)
        install(FILES ${CMAKE_SOURCE_DIR}/desktop/icons/${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${RV_APP_ID}.png)
    endforeach()
    # The art's and the font's licences travel inside Resources/.
    install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/rivavede3)
endif()

# The sheet reader's benchmark puts libspng beside our reader (a test package, not a game one):
# without it that one benchmark is left out of the build, and the game builds as before.
if(TARGET bench_picture_loading)
    pkg_check_modules(SPNG QUIET IMPORTED_TARGET spng)
    if(SPNG_FOUND)
        target_link_libraries(bench_picture_loading PRIVATE PkgConfig::SPNG)
    else()
        set_target_properties(bench_picture_loading PROPERTIES EXCLUDE_FROM_ALL ON)
        message(STATUS "libspng missing: bench_picture_loading is left out (./check installs it)")
    endif()
endif()
