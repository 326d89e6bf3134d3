#pragma once

#include "platform/ui/list_window.h"

#include <QDate>

class QLabel;
class QPushButton;

namespace ormo::ui {
class DateEdit;
}

// "Mali Tablolar ...": the statements to compute and the date they are computed for.
class TRMalitablo : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TRMalitablo(QWidget* parent = nullptr);
    ~TRMalitablo() override;

    ormo::ui::DateEdit* ETarih;
    QPushButton* BHesapla;
    QPushButton* BCikis;

    void BHesaplaClick();
};

// "Mali Tablo Dökümü ...": computes a statement when shown and lists its rows, which
// "Excel'e Aktar" writes to a file.
class TRMalitablogoster : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    TRMalitablogoster(const QString& Tabloadi, const QString& Tipadi, int Tablobassira,
                      const QDate& Tarih, QWidget* parent = nullptr);

    QLabel* LTablo;
    QPushButton* BAktar;
    QPushButton* BCikis;

    void BAktarClick();

protected:
    void prepare() override;

private:
    QString Tabloadi_;
    int Tablobassira_;
    QDate Tarih_;
    bool hesaplandi_ = false;
};
