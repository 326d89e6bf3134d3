#include "catalogue/catalogue.h"
#include "platform/numeric/c_numeric_locale.h"
#include "shell/core/process_values.h"
#include "support/db/test_backends.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// Record layers and services: no windows, and a message nobody scripted fails the test.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ormo::numeric::keepCNumericLocale();
    TestSession = &SurecOturumu;
    ormo::app::installCore();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
