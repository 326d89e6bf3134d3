#pragma once

#include "exchange/aktarim_adimi.h"

#include <QDialog>
#include <array>
#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;
class AktarimAdimi;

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
    // The picture of a summary row.
    int SatirDurumu(AktarimAdimTuru Tur) const;

private:
    QWidget* kaynakSayfasi();
    QWidget* etaSayfasi();
    QWidget* vegaSayfasi();
    QWidget* linkSayfasi();
    QWidget* ozetSayfasi();
    void kaynakIleri(int Kaynak);
    void resimKoy(int Satir, int Durum);
    std::vector<std::unique_ptr<AktarimAdimi>> adimlar();
    void dugmeler(bool Acik);

    int kaynak_ = -1;
};
