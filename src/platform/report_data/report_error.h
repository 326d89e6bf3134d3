#pragma once

#include <QString>
#include <stdexcept>

namespace ormo::report {

// A layout that cannot be read, an expression that cannot be parsed or evaluated, a data set
// that cannot be filled. The text is for the user, in Turkish.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace ormo::report
