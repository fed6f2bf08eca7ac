# The bridge tests run against a real JVM with a Java stand-in for the application's activity,
# compiled here; the test finds its class directory through RV_JAVA_CLASS_DIR.
if(TARGET android_tests)
    set(RV_JAVA_CLASS_DIR ${CMAKE_BINARY_DIR}/java-classes)
    set(RV_JAVA_TEST_SOURCE ${CMAKE_SOURCE_DIR}/tests/android/java/com/fernquill/rivavede3/Rivavede3.java)
    set(RV_JAVA_TEST_CLASS ${RV_JAVA_CLASS_DIR}/com/fernquill/rivavede3/Rivavede3.class)
    add_custom_command(
        OUTPUT ${RV_JAVA_TEST_CLASS}
        COMMAND ${Java_JAVAC_EXECUTABLE} --release 17 -Xlint:all -Werror -d ${RV_JAVA_CLASS_DIR} ${RV_JAVA_TEST_SOURCE}
        DEPENDS ${RV_JAVA_TEST_SOURCE}
        COMMENT "Compiling the Java test class of the bridge"
        VERBATIM)
    add_custom_target(rv_java_test_class DEPENDS ${RV_JAVA_TEST_CLASS})
    add_dependencies(android_tests rv_java_test_class)
    target_compile_definitions(android_tests PRIVATE RV_JAVA_CLASS_DIR="${RV_JAVA_CLASS_DIR}")
    target_link_libraries(android_tests PRIVATE JNI::JVM ${CMAKE_DL_LIBS})
    # The entry points are looked up by their exported names, as the JVM would.
    set_target_properties(android_tests PROPERTIES ENABLE_EXPORTS ON)
endif()
