/*
 * Connects message requests to the windows that show them, and help codes to the web pages that
 * explain them. A request goes through MessageWindows, which picks the window by kind and returns
 * the result of its exec() to the caller. The help functions get a topic from YardimKonusu and
 * treat a failed lookup like a missing one.
 */
#include "shell/messages/ui/message_windows.h"

#include "platform/db/query.h"
#include "platform/messages/message_sink.h"
#include "shell/core/app_settings.h"
#include "shell/data/tdm.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/messages/ui/kilit_bekleme.h"
#include "shell/messages/ui/tfmesaj.h"
#include "shell/messages/ui/tformomesaj.h"
#include "shell/messages/ui/thatagoster.h"

#include <QDesktopServices>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <exception>

namespace ormo::ui {

namespace {

// Fills only the text field that belongs to the kind: 2 and 3 have their own, any other number
// uses HataMesaj. Captions and visibility of the buttons are passed on for kind 3 alone.
int genelMesaj(const MessageRequest& r) {
    const int tip = static_cast<int>(r.kind);
    TFOrmoMesaj F;
    F.MesajTipi = tip;
    F.YardimKodu = r.helpCode;
    F.VarsayilanButon = r.defaultButton;
    switch (tip) {
    case 2:
        F.Uyarimesaj->setPlainText(r.text);
        break;
    case 3:
        F.OnayMesaj->setPlainText(r.text);
        F.Bonay1->setText(r.buttonCaption[0]);
        F.BOnay2->setText(r.buttonCaption[1]);
        F.BOnay3->setText(r.buttonCaption[2]);
        F.Buton1Gorunur = r.buttonVisible[0];
        F.Buton2Gorunur = r.buttonVisible[1];
        F.Buton3Gorunur = r.buttonVisible[2];
        break;
    default:
        F.HataMesaj->setPlainText(r.text);
        break;
    }
    return F.exec();
}

class MessageWindows : public MessageSink {
public:
    int show(const MessageRequest& r) override {
        switch (r.kind) {
        case MessageKind::DeleteConfirmation: {
            // The shared window is used when there is one; otherwise a local one lives just for
            // this question.
            if (FMesaj)
                return FMesaj->exec();
            TFMesaj pencere;
            return pencere.exec();
        }
        case MessageKind::TextWindow: {
            // Declared outside the choice below so that it lives until exec() returns.
            THataGoster yedek;
            THataGoster* pencere = FHataGoster ? FHataGoster : &yedek;
            pencere->HataMetni = r.text;
            return pencere->exec();
        }
        default:
            return genelMesaj(r);
        }
    }
};

} // namespace

void installMessageWindows() {
    // Static because the message layer is given its address and uses it after this function has
    // returned.
    static MessageWindows windows;
    setMessageWindows(&windows);
    KilitBeklemePenceresiniKur();
}

} // namespace ormo::ui

QString YardimMetniBul(int YardimKodu) {
    if (!Dm)
        return {};
    // A query of its own on the general database: the shared scratch query may be in use by
    // the caller that shows the message, and reusing it would close the caller's rows.
    ormo::db::Query sorgu(Dm->DBK_Zodozezel);
    try {
        return YardimKonusu(sorgu, YardimKodu);
    } catch (const std::exception&) {
        return {};
    }
}

// Runs on the caller's query, replacing its statement and closing its rows, unlike YardimMetniBul.
void HataKoduGoster(ormo::db::Query& Sorgu, int YardimKodu) {
    QString konu;
    try {
        konu = YardimKonusu(Sorgu, YardimKodu);
    } catch (const std::exception&) {
        return; // no help is no error
    }
    if (!konu.isEmpty())
        YardimSayfasiAc(konu);
}

// The topic is appended unchanged as the query part of the address, so it must already have that
// form.
void YardimSayfasiAc(const QString& YardimMetni) {
    // Whether a browser or the network is there is not reported back.
    QDesktopServices::openUrl(
        QUrl(SaticiWebAdresi() + QStringLiteral("/forum/viewtopic.php?") + YardimMetni));
}
