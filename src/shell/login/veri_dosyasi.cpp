/*
 * Turns the result of the database file check into the text the login shows, with an empty string
 * meaning that the file can be used. The check does the waiting on a locked file and gets the
 * caller's callback, so a wait window can be shown meanwhile.
 */
#include "shell/login/veri_dosyasi.h"

#include "platform/db/file_check.h"

#include <QDir>

namespace {
// Puts the detail in brackets on a line of its own, and leaves the message bare when there is
// none, so that no empty brackets appear.
QString ayrintili(const QString& mesaj, const QString& ayrinti) {
    return ayrinti.isEmpty() ? mesaj : mesaj + QStringLiteral("\n(") + ayrinti + u')';
}
} // namespace

QString KilitBeklemeMetni() {
    return QStringLiteral("Veri dosyası başka bir program tarafından kullanılıyor, bekleniyor...");
}

QString VeriDosyasiUyarisi(const QString& Dosya, const std::function<void(bool)>& Bekleniyor) {
    using ormo::db::FileState;
    const ormo::db::FileCheck d =
        ormo::db::checkDatabaseFile(Dosya, kGirisKilitBeklemesiMs, Bekleniyor);
    const QString yol = QDir::toNativeSeparators(Dosya);
    switch (d.state) {
    case FileState::Usable:
        return {};
    case FileState::Missing:
        return QStringLiteral("Veri Dosyası Bulunamadı !.. ") + yol;
    case FileState::Unreadable:
        return ayrintili(QStringLiteral("Veri dosyası okunamıyor: ") + yol +
                             QStringLiteral(" Dosyanın izinlerini denetleyin !.."),
                         d.detail);
    case FileState::Empty:
        return QStringLiteral("Veri dosyası boş: ") + yol +
               QStringLiteral(" Dosyayı yedeğinden geri yükleyin !..");
    case FileState::Damaged:
        // The path travels in the detail here, so the bracketed part appears even when the engine
        // gave no text.
        return ayrintili(QStringLiteral("Programınıza Aynı Anda Birden Fazla Kişinin Girmesi "
                                        "Veritabanında Bozukluğa Neden Olabilir !.."),
                         yol + QStringLiteral(": ") + d.detail);
    case FileState::Locked:
        // The process name is added only when the check could tell who holds the lock.
        return QStringLiteral("Veri dosyası başka bir program tarafından kilitlenmiş: ") + yol +
               (d.holder.isEmpty() ? QString()
                                   : QStringLiteral(" (kilitleyen süreç: ") + d.holder + u')') +
               QStringLiteral(" O program kapandıktan sonra yeniden deneyin !..");
    case FileState::ReadOnly:
        return QStringLiteral("Veri dosyası salt okunur: ") + yol +
               QStringLiteral(" Kayıt yapılabilmesi için dosyaya ve klasörüne yazma izni "
                              "verin !..");
    }
    // The cases above return for the states they name; this line is for a value outside them.
    return {};
}
