# farwend_module(NAME DIR [DEPS...]): a static library of every .cpp in DIR and its subfolders.
# A folder without sources yet gives an interface library, so the layer graph stays whole.
function(farwend_module name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# farwend_tests(NAME DIR [DEPS...]): one GoogleTest executable of every .cpp in DIR, each test
# discovered by CTest and so run in its own process.
function(farwend_tests name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE farwend_test_support GTest::gtest GTest::gmock GTest::gtest_main ${ARGN})
  # Tests named Long* (a whole game, a soak) carry the label "long": see tests/support/LongRuns.h.
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    TEST_FILTER "-*.Long*"
    PROPERTIES ENVIRONMENT "FARWEND_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    DISCOVERY_TIMEOUT 60)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    TEST_FILTER "*.Long*"
    PROPERTIES ENVIRONMENT "FARWEND_SOURCE_DIR=${CMAKE_SOURCE_DIR}" LABELS long
    DISCOVERY_TIMEOUT 60)
endfunction()
