#pragma once

#include <QString>
#include <stdexcept>

namespace ormo {

// A text that should have been a number was not. Raised to the caller, whose screen reports it
// as any other error.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}

    const QString& message() const { return message_; }

private:
    QString message_;
};

// The whole number a text stands for (blanks around it allowed); ConversionError otherwise.
qint64 integerFromText(const QString& text);

} // namespace ormo
