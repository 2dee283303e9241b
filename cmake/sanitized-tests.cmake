# The configuration the tests build in, for `cmake -C`: build.sh test and the
# scripts under tools/ all read it from here. AddressSanitizer and
# UndefinedBehaviorSanitizer in the release configuration at -Og, the
# optimisation made for debugging: an eighth less compile time than -O1, and
# the tests run as fast (most of their time is Qt's and the system's). Line
# tables are all the sanitizers' reports need of the debug information.
# FORCE, so that a build folder made with other flags takes these again.
set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "" FORCE)
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-Og -g1 -DNDEBUG" CACHE STRING "" FORCE)
set(TESSEL_SANITIZE ON CACHE BOOL "" FORCE)
