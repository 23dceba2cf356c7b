/*
 * Runs the GoogleTest tests once the JACK environment is set.
 */
#include <gtest/gtest.h>

#include "support/TestJackServer.h"

int main(int argc, char** argv) {
    velqora::test::useTestJackServer();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
