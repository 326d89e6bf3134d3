/*
 * Offers the forms of given types in a menu and loads the document file of a form. A click reads
 * the form's record again and passes it to the caller's function; BelgeYukle turns such a record
 * into a path, and BelgeDosyasiYukle loads that path and then sets the report variables and the
 * connection lookup.
 */
#include "reporting/windows/form_belgesi.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/report/document_report.h"
#include "platform/report_data/report_error.h"
#include "reporting/rapor_katalogu.h"
#include "shell/data/tdm.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/util/lookups_rates.h"

#include <QAction>
#include <QFile>
#include <QMenu>

void FormMenusuDoldur(QMenu& Menu, int Formtip, const QString& Ipucu,
                      const std::function<void(const FormKaydi&)>& Secildi) {
    FormMenusuDoldur(Menu, QList<int>{Formtip}, Ipucu, Secildi);
}

void FormMenusuDoldur(QMenu& Menu, const QList<int>& Formtipler, const QString& Ipucu,
                      const std::function<void(const FormKaydi&)>& Secildi) {
    // Clearing also deletes the actions the menu owns, and their connections with them, so the
    // menu can be filled again.
    Menu.clear();
    // This query object is shared, so it is closed after each type, and the actions keep nothing
    // of it.
    ormo::db::Query& q = Dm->K_TGTemp;
    for (const int Formtip : Formtipler) {
        q.setSql(QStringLiteral("SELECT Sirano, Formadi FROM Forms WHERE Formtip = :Tip"));
        q.bind(QStringLiteral("Tip"), Formtip);
        q.open();
        for (; !q.eof(); q.next()) {
            const int sirano = q.asInt(QStringLiteral("Sirano"));
            QAction* a = Menu.addAction(q.asText(QStringLiteral("Formadi")));
            // Key and type are captured by value and the record is read at the click. If FormSec
            // returns false, Secildi is not called.
            QObject::connect(a, &QAction::triggered, &Menu, [sirano, Formtip, Secildi] {
                FormKaydi k;
                if (FormSec(Dm->DBK_Zodozezel, sirano, Formtip, k))
                    Secildi(k);
            });
        }
        q.close();
    }
    // The hint comes last and can't be clicked; without forms, it is the only text in the menu.
    Menu.addSeparator()->setEnabled(false);
    Menu.addAction(Ipucu)->setEnabled(false);
}

bool BelgeYukle(ormo::report::DocumentReport& Belge, const FormKaydi& Form) {
    const QString path = RaporDosyaYolu(Form.Formkod, QStringLiteral(".rep"));
    if (path.isEmpty() || !QFile::exists(path)) {
        UyariMesaj(QStringLiteral("Form Dosyası Bulunamadı !.."), 10001);
        return false;
    }
    return BelgeDosyasiYukle(Belge, path);
}

bool BelgeDosyasiYukle(ormo::report::DocumentReport& Belge, const QString& path) {
    try {
        Belge.load(path);
    } catch (const ormo::report::ReportError& e) {
        HataMesaj(e.message(), 10001);
        return false;
    }
    // Documents print the company's title and the user like every layout does.
    RaporDegiskenAta();
    // Connections by role: the document never holds a connection string or a password.
    Belge.setConnectionResolver([](const QString& role) -> ormo::db::Connection* {
        ormo::db::Connection* c = nullptr;
        if (role.compare(QLatin1String("company"), Qt::CaseInsensitive) == 0)
            c = &Dm->DBK_Ormodb;
        else if (role.compare(QLatin1String("temporary"), Qt::CaseInsensitive) == 0)
            c = &Dm->DBK_Temp;
        else if (role.compare(QLatin1String("till"), Qt::CaseInsensitive) == 0)
            c = &Dm->DBK_Poskasa;
        // A known role whose connection is closed gives null, just like an unknown role.
        return c && c->connected() ? c : nullptr;
    });
    return true;
}
