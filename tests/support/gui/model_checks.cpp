/*
 * Turns what Qt's model tester logs into test failures by swapping the process-wide message
 * handler while a ModelChecks lives; messages of other categories go on to the earlier handler.
 */
#include "support/gui/model_checks.h"

#include <QAbstractItemModelTester>
#include <QString>
#include <gtest/gtest.h>

namespace {

QtMessageHandler forwarded = nullptr;

void report(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category && qstrcmp(context.category, "qt.modeltest") == 0) {
        ADD_FAILURE() << "model tester: " << message.toStdString();
        return;
    }
    if (forwarded)
        forwarded(type, context, message);
}

} // namespace

ModelChecks::ModelChecks(QAbstractItemModel* model) : previous_(qInstallMessageHandler(report)) {
    forwarded = previous_;
    // The handler is already installed here, as the tester checks the model during its
    // construction.
    tester_ = std::make_unique<QAbstractItemModelTester>(
        model, QAbstractItemModelTester::FailureReportingMode::Warning);
}

ModelChecks::~ModelChecks() {
    // The tester goes first, while its messages still reach report.
    tester_.reset();
    qInstallMessageHandler(previous_);
    forwarded = nullptr;
}
