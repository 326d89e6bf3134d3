#pragma once

#include "platform/db/query.h"
#include "shell/access/kullanici_izin.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

// "Kullanıcı - Şirket İzni Tanımlama ...": a ticked user may not enter the open company.
// Result 1 after a save, -1 when left (at once when fewer than two users exist).
class TFKullaniciizin : public QDialog {
    Q_OBJECT

public:
    explicit TFKullaniciizin(QWidget* parent = nullptr);
    ~TFKullaniciizin() override;

    int exec() override;

    QLabel* LSirketKodu = nullptr;
    QLabel* LSirketAdi = nullptr;
    QListWidget* EKullanicilar = nullptr;
    QPushButton* BKaydet = nullptr;
    QPushButton* BCikis = nullptr;

    void BKaydetClick();
    void BCikisClick();

protected:
    void reject() override;
    void done(int sonuc) override;

private:
    bool FormShow();
    void KullaniciListesiDoldur();
    std::vector<TIzinKullanici> secim() const;

    ormo::db::Query Q_Kullanici;
    ormo::db::Query Q_Sirket;
    std::vector<TIzinKullanici> kullanicilar_;
};
