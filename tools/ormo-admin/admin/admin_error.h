#pragma once

#include <QString>
#include <stdexcept>

namespace ormo::admin {

// A refusal or failure of a management command, with the one-line text shown to the operator.
class AdminError : public std::runtime_error {
public:
    explicit AdminError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace ormo::admin
