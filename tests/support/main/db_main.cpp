#include <QCoreApplication>
#include <gtest/gtest.h>

// The database layer alone: no area's tables, no messages.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
