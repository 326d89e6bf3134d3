#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

// The order and delivery-note pickers of the orders area, as the document dialogs of other
// areas reach them. The orders area installs them.

// For the account whose key CariSirano is ("0": every account), its code and title shown.
struct SiparisSecimIstegi {
    QString CariSirano;
    QString Carikod, Unvan;
    int CalismaTipi = 0; // the working type of the document being entered
};
// Sonuc 1 when chosen. Then either the ticked order lines (SsSirano, in the picker's line
// order) or, with none ticked, the ticked orders or the current order.
struct SiparisSecimi {
    int Sonuc = -1;
    std::vector<int> Satirlar;
    std::vector<int> Siparisler;
};
using SiparisSecici = std::function<SiparisSecimi(QWidget* parent, const SiparisSecimIstegi&)>;
void SiparisSeciciKur(SiparisSecici secici);
// Until the picker is installed the user is told that this part is not available yet, and
// nothing is chosen.
SiparisSecimi SiparisSec(QWidget* parent, const SiparisSecimIstegi& Istek);

struct IrsaliyeSecimIstegi {
    QString CariSirano;
    QString Carikod, Unvan;
    int IrsaliyeTuru = 0; // the invoice type; notes of the same number in Itur are offered
};
struct SecilenIrsaliye {
    int Sirano = 0;
    QString Belgeno;
    QDate Tarih;
};
// Sonuc 1 when chosen: the ticked notes, or the current one.
struct IrsaliyeSecimi {
    int Sonuc = -1;
    std::vector<SecilenIrsaliye> Irsaliyeler;
};
using IrsaliyeSecici = std::function<IrsaliyeSecimi(QWidget* parent, const IrsaliyeSecimIstegi&)>;
void IrsaliyeSeciciKur(IrsaliyeSecici secici);
IrsaliyeSecimi IrsaliyeSec(QWidget* parent, const IrsaliyeSecimIstegi& Istek);
