#pragma once

#include "platform/db/connection.h"

#include <QString>
#include <QTemporaryDir>

// The demo installation in a folder of its own, with a connection to its company.
class DemoKurulumu {
public:
    DemoKurulumu();
    // False when the company could not be connected.
    bool baglandi() const { return baglandi_; }
    QString klasor() const { return klasor_.path(); }
    QString sirketDosyasi() const { return dosya_; }
    ormo::db::Connection& sirket() { return sirket_; }

private:
    QTemporaryDir klasor_;
    QString dosya_;
    ormo::db::Connection sirket_{QStringLiteral("demo-sirket")};
    bool baglandi_ = false;
};
