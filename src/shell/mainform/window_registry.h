#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <vector>

class QWidget;

// Windows that the areas of the program build are opened by their class name through this
// registry, so the main window (and any window that opens another area's window) needs no
// header of theirs. Every area registers its windows in its own `registerWindows`.

// A child window: `olustur` builds the window's content; the main window puts it into a
// sub-window of its frame and keeps one instance per class (a second request brings it
// forward). The widget may close itself (close()); it is freed with its sub-window.
using PencereOlusturucu = std::function<QWidget*(QWidget* parent)>;
void PencereKaydet(const QString& sinif, PencereOlusturucu olustur);

// A modal dialog: `goster` creates it, shows it modally and frees it.
using DiyalogGosterici = std::function<void(QWidget* parent)>;
void DiyalogKaydet(const QString& sinif, DiyalogGosterici goster);

// A window over one record of its area (the movements of one box, the special prices of one
// card): its area opens it with the record's key. It is registered with the statement that
// names, first, the key of the record holding the most rows, so that the walks over the
// registry (the scale bench, the plan test) meet it at its largest; the program never opens it
// from here. `kayit` holds that statement's first row by field name (empty without rows).
using KayitPenceresiOlusturucu = std::function<QWidget*(QWidget* parent, const QVariantMap& kayit)>;
// The statement runs on the company database, or on the general database for a window over
// one of its records (a financial statement's definition).
struct KayitPenceresi {
    KayitPenceresiOlusturucu olustur;
    QString enKalabalikKayit;
    bool genelVeritabaninda = false;
};
void KayitPenceresiKaydet(const QString& sinif, KayitPenceresiOlusturucu olustur,
                          const QString& enKalabalikKayit, bool genelVeritabaninda = false);
const KayitPenceresi* KayitliKayitPenceresi(const QString& sinif);
QStringList KayitliKayitPencereleri();

// Lookups; nullptr when the class is not registered in that kind.
const PencereOlusturucu* KayitliPencere(const QString& sinif);
const DiyalogGosterici* KayitliDiyalog(const QString& sinif);

// The registered class names of each kind, sorted.
QStringList KayitliPencereler();
QStringList KayitliDiyaloglar();

// Removes a registration of any kind (tests that registered a window of their own).
void PencereKaydiniSil(const QString& sinif);

// The form name of a window class: the class name without its leading "T" ("FStokkart" for
// "TFStokkart"). Child windows carry it as their object name.
QString FormAdi(const QString& sinif);

// Opens a registered window by class name, without a rights test (the caller tests what it
// needs): a child window inside the main window's frame (brought forward when it is open), a
// dialog modally. A class that is not registered (or a child window while there is no main
// window) gets KullanilamayanBolumMesaji and false.
bool KayitliPencereyiAc(const QString& sinif, QWidget* parent = nullptr);

// The open-windows list of the main window ("Açık Pencereler"). List windows call it with
// kind 1 when they are created and kind 2 when they are destroyed, with their caption; any
// other kind does nothing. Without a main window it does nothing.
void PencereMenuGuncelle(int Tip, const QString& Baslik);

// Installed by the main window while it exists: what the two routines above need of it.
struct TPencereCercevesi {
    std::function<bool(const QString& sinif)> AltPencereAc;
    std::function<void(int Tip, const QString& Baslik)> PencereMenuGuncelle;
};
void PencereCercevesiKur(TPencereCercevesi cerceve);

// What an entry says whose window is not part of this build; the same for every entry.
void KullanilamayanBolumMesaji();

// The areas' registrations, installed once by the program's wiring (and by tests that open
// the main window) before the main window is made.
using AlanKaydi = void (*)();
void AlanKayitlariniKur(std::vector<AlanKaydi> kayitlar);

// Registers every window that exists in this build through the installed area registrations;
// run once before the main window's entries are used (running it again changes nothing).
void TumPencereleriKaydet();
