#pragma once

#include <QtGlobal>
#include <memory>

class QAbstractItemModel;
class QAbstractItemModelTester;

// Qt's model tester on a model for as long as this lives: the model is walked at once and again
// after every change it signals, and each inconsistency it finds (a row count, parent, index or
// data that disagrees with what the model announced) fails the running test.
class ModelChecks {
public:
    explicit ModelChecks(QAbstractItemModel* model);
    ~ModelChecks();
    ModelChecks(const ModelChecks&) = delete;
    ModelChecks& operator=(const ModelChecks&) = delete;

private:
    QtMessageHandler previous_;
    std::unique_ptr<QAbstractItemModelTester> tester_;
};
