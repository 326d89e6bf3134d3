#pragma once

#include <QString>
#include <stdexcept>

// A stock record the writer refuses (a movement without a card, or without the account its type
// posts to). The text is the one the user is shown.
class StokKayitHatasi : public std::runtime_error {
public:
    explicit StokKayitHatasi(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}

    const QString& message() const { return message_; }

private:
    QString message_;
};
