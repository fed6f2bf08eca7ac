# The host's own code (all of desktop/ but main.cpp) is also linked into its tests, and the host
# binary is run headless and, outside the sanitizer build, in a window under Xvfb and against its
# memory budget.
if(TARGET rivavede3 AND TARGET desktop_tests)
    set(RV_DESKTOP_LIBRARY_SOURCES ${DESKTOP_SOURCES})
    list(FILTER RV_DESKTOP_LIBRARY_SOURCES EXCLUDE REGEX "/main\\.cpp$")
    target_sources(desktop_tests PRIVATE ${RV_DESKTOP_LIBRARY_SOURCES})
    target_include_directories(desktop_tests PRIVATE ${CMAKE_SOURCE_DIR}/desktop)
endif()
if(TARGET rivavede3)
    add_test(NAME desktop_headless_run
        COMMAND bash ${CMAKE_SOURCE_DIR}/tests/desktop/headless-run.sh $<TARGET_FILE:rivavede3>)
    set_tests_properties(desktop_headless_run PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" TIMEOUT 120)
    if(NOT RV_SANITIZE)
        add_test(NAME desktop_window_smoke
            COMMAND bash ${CMAKE_SOURCE_DIR}/tests/desktop/window-smoke.sh $<TARGET_FILE:rivavede3>)
        set_tests_properties(desktop_window_smoke PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" TIMEOUT 120)
        # Sanitizers inflate memory, so the budget is only held against the plain build.
        add_test(NAME desktop_peak_memory COMMAND python3 ${CMAKE_SOURCE_DIR}/bench/memory $<TARGET_FILE:rivavede3>)
        set_tests_properties(desktop_peak_memory PROPERTIES TIMEOUT 120)
    endif()
endif()
