#include "platform/numeric/c_numeric_locale.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// The database layer alone: no area's tables, no messages.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ormo::numeric::keepCNumericLocale();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
