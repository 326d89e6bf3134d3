#pragma once

#include "exchange/aktarim_adimi.h"

#include <QDialog>
#include <array>
#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;
class AktarimAdimi;
namespace ormo::db {
class KaynakBaglantisi;
}

// "Diğer Programlardan Bilgi Al ..": takes the cards, movements and instalments another
// program keeps into the open company. The user chooses the source, fills its page, sees what
// will be taken on the summary page and starts the takeover with "Bilgi Al".
class TFDigerprbilgial : public QDialog {
    Q_OBJECT
public:
    explicit TFDigerprbilgial(QWidget* parent);
    ~TFDigerprbilgial() override;

    // The sources in the order of the list.
    enum Kaynak { Eta = 0, Lks, VegaDos, Fet, VegaWindows, Link };
    // The pictures of a summary row.
    enum Durum { Secilmedi = 0, Secildi = 1, Tamam = 2 };

    QStackedWidget* Sayfalar;
    QWidget* SKaynaksec;
    QButtonGroup* EProgram;
    QPushButton* Bileri1;
    QPushButton* BCikis1;

    QWidget* SEta;
    QLineEdit* EEtaDizin;
    QCheckBox* CbEtacarikart;
    QCheckBox* CbEtacarihar;
    QCheckBox* CbEtaStokKart;
    QPushButton* BEtayapilacak;
    QPushButton* BEtageri;
    QPushButton* BEtaileri;

    QWidget* SVega7Bilgi;
    QLineEdit* EVega7dizin;
    QCheckBox* CbVega7musteri;
    QCheckBox* Cbvega7krmushar;
    QCheckBox* Cbvega7stokaktar;
    QPushButton* BDigproyardim;
    QPushButton* BVega7basa;
    QPushButton* BVega7ileri;

    QWidget* SLink;
    QLineEdit* ELinkdizin;
    QLineEdit* ELinksirket;
    QCheckBox* Cblinkstkart;
    QPushButton* BLinkgeri;
    QPushButton* BLinkileri;

    // The database sources: the server, the database, the user and the password are asked
    // each time; the password is kept nowhere but in the open connection.
    QWidget* SLksbilgi;
    QLineEdit* ELksSunucu;
    QLineEdit* ELksdb;
    QLineEdit* ELksKullanici;
    QLineEdit* ELksSifre;
    QLineEdit* ELksOdbc; // the odbc.ini data source of "ODBC Bağlan"
    QCheckBox* Cblksodbc;
    QCheckBox* CbLksNative;
    QCheckBox* CbJet;
    QPushButton* BLksVeriTabAc;
    QComboBox* ELksSirket;
    QComboBox* ELksDonem;
    QCheckBox* CbLkscarikart;
    QCheckBox* CbLkscarihar;
    QCheckBox* CbLksGidertanim;
    QCheckBox* CbLksstokkart;
    QCheckBox* CbLksStokHarAktar;
    QCheckBox* CheckBox1; // "Faturaları Aktar": takes nothing over
    QPushButton* BLksbasa;
    QPushButton* BLksileri;

    QWidget* SFetokyanus;
    QLineEdit* EFetSunucu;
    QLineEdit* EFetVeritabani;
    QLineEdit* EFetveruser;
    QLineEdit* EFetverpass;
    QPushButton* BFetvertabac;
    QCheckBox* Cbfetmustaktar;
    QCheckBox* CbFettakaktar;
    QCheckBox* CbFetStokaktar;
    QCheckBox* CbFetfatura;
    QCheckBox* CbFetCekler;
    QPushButton* BFetbasa;
    QPushButton* BFetileri;

    QWidget* SVegawin;
    QLineEdit* EVegaSunucu;
    QLineEdit* EVegawin;
    QLineEdit* EVegaKullanici;
    QLineEdit* EVegaSifre;
    QPushButton* BVegawvertabac;
    QComboBox* EVegawinsirket;
    QComboBox* EVegawdonem;
    QCheckBox* CbVegawcrkart;
    QCheckBox* CbVegawcrhar;
    QCheckBox* CbVegawStkart;
    QCheckBox* CbVegawSthar;
    QCheckBox* CbVegawFatura; // "Faturalar": the row only turns to done
    QPushButton* BVegawbasa;
    QPushButton* BVegawileri;

    // DB_Data: the read-only connection of the database sources.
    std::unique_ptr<ormo::db::KaynakBaglantisi> DB_Data;

    QWidget* SBilgial;
    QPushButton* BBilgialbasa;
    QPushButton* BBilgial;
    QPushButton* BBilgialcikis;
    // The summary rows in step order: label and picture.
    std::array<QLabel*, kAktarimAdimSayisi> Satirlar{};
    std::array<QLabel*, kAktarimAdimSayisi> Resimler{};
    std::array<bool, kAktarimAdimSayisi> Anahtarlar{};

    void BasaDon();
    void Bileri1Click();
    void OzetSayfasiHazirla();
    void BBilgialClick();
    void BLksVeriTabAcClick();
    void ELksSirketChange();
    void BFetvertabacClick();
    void BVegawvertabacClick();
    void EVegawinsirketChange();
    // The picture of a summary row.
    int SatirDurumu(AktarimAdimTuru Tur) const;

private:
    QWidget* kaynakSayfasi();
    QWidget* etaSayfasi();
    QWidget* vegaSayfasi();
    QWidget* linkSayfasi();
    QWidget* lksSayfasi();
    QWidget* fetSayfasi();
    QWidget* vegawSayfasi();
    // Opens DB_Data; false after the error message.
    bool kaynakAc(const QString& Sunucu, const QString& Veritabani, const QString& Kullanici,
                  const QString& Sifre, const QString& Dsn, const QString& Dosya,
                  const QString& Hata);
    // The database sources' checks before the summary; false after the warning.
    bool veritabaniIleri(int Kaynak);
    std::vector<std::unique_ptr<AktarimAdimi>> veritabaniAdimlari();
    QWidget* ozetSayfasi();
    void kaynakIleri(int Kaynak);
    void resimKoy(int Satir, int Durum);
    std::vector<std::unique_ptr<AktarimAdimi>> adimlar();
    void dugmeler(bool Acik);

    int kaynak_ = -1;
};
