/*
 * Turns one command line of the admin tool into calls on the administration functions and an exit
 * code. run picks the branch by the first argument; the branch has parse split the remaining
 * arguments, checks how many positional ones there are, and only then does its work, so a
 * malformed call changes nothing. Success text goes to out, while refusals travel as exceptions up
 * to runAdminCommand, which alone writes to err. Passwords given as "-" are taken from the shared
 * input stream at the moment the branch needs them.
 */
#include "admin/admin_commands.h"

#include "admin/admin_error.h"
#include "admin/company_admin.h"
#include "admin/demo_installation.h"
#include "admin/general_database.h"
#include "admin/standard_chart.h"
#include "admin/upgrade.h"
#include "admin/user_admin.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "shell/core/app_settings.h"

#include <QDate>
#include <QTextStream>

namespace ormo::admin {

namespace {
// Printed whole for every UsageError. It is plain text with no link to the parsing, so a new
// command or option has to be added both here and in run.
const char* const kUsage =
    "Kullanım: ormo-admin KOMUT ...\n"
    "  init DIZIN                                  genel veritabanını oluşturur\n"
    "  user-add DIZIN KOD SIFRE [--all-rights] [--name AD]\n"
    "  user-password DIZIN KOD SIFRE\n"
    "  user-rights DIZIN KOD MODUL YETKILER        YETKILER: 0 ve 1 dizisi\n"
    "  user-dates DIZIN KOD GG.AA.YYYY GG.AA.YYYY  izinli tarih aralığı\n"
    "  company-add DIZIN KOD UNVAN [--kind 1|3] [--path YOL]\n"
    "              [--host H] [--port N] [--socket S] [--db-user K] [--db-password P]\n"
    "  upgrade DIZIN [--host H] [--port N] [--socket S] [--db-user K] [--db-password P]\n"
    "              genel veritabanını ve bütün şirketleri programın sürümüne yükseltir\n"
    "  demo DIZIN                                  kullanıcı ORMO (şifre ormo), şirket DEMO\n"
    "  chart DIZIN [DOSYA]                         standart hesap planını yükler (DOSYA\n"
    "              verilmezse Tekdüzen Hesap Planı)\n"
    "DIZIN programın klasörüdür (Common, Dedozaz). SIFRE yerine - yazılırsa şifre girişten\n"
    "okunur; komut satırındaki şifre süreç listesinde görünebilir.\n";

// Carries no detail because runAdminCommand answers it with kUsage and exit code 2. It is kept
// apart from AdminError, which means a well-formed command that was refused and gives 1.
class UsageError : public std::runtime_error {
public:
    UsageError() : std::runtime_error("usage") {}
};

// Positional arguments and --options of one command.
struct CommandLine {
    // Kept in the order typed, without the command name; in each command index 0 is the program
    // folder.
    QStringList positional;
    // Keyed by the option with its dashes, such as "--host". An option that was not given has no
    // entry, so value() yields an empty string or the caller's default.
    QMap<QString, QString> options;
    QStringList flags;
};

// Splits arguments by the two lists of names the command accepts; options may stand before,
// between or after the positional ones. With "--kind" as a value option, "D --kind 3 K U" gives
// positional D, K, U and options {--kind: 3}. Counting the positional arguments is left to the
// caller.
CommandLine parse(const QStringList& args, const QStringList& valueOptions,
                  const QStringList& flagOptions) {
    CommandLine line;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (valueOptions.contains(a)) {
            if (i + 1 >= args.size())
                throw UsageError();
            // The increment consumes the value, so it is never examined as an option itself, even
            // if it begins with "--". A repeated option replaces the earlier value.
            line.options.insert(a, args.at(++i));
        } else if (flagOptions.contains(a)) {
            line.flags << a;
        } else if (a.startsWith(QStringLiteral("--"))) {
            // Refusing unknown options keeps a misspelt one from passing as a positional argument.
            // A lone "-" does not begin with "--", so it gets through as the password marker.
            throw UsageError();
        } else {
            line.positional << a;
        }
    }
    return line;
}

QString password(const QString& given, QTextStream& in) {
    // Each "-" consumes one line. At the end of input readLine returns a null string, which is
    // passed on as the password.
    return given == QStringLiteral("-") ? in.readLine() : given;
}

// The MariaDB server of kind-3 companies as the upgrade's options give it.
QStringList serverOptions() {
    return {QStringLiteral("--host"), QStringLiteral("--port"), QStringLiteral("--socket"),
            QStringLiteral("--db-user"), QStringLiteral("--db-password")};
}

// Fills in only the connection details; backend and path stay at their defaults, since one upgrade
// covers several databases.
db::ConnectionTarget server(const CommandLine& l, QTextStream& in) {
    db::ConnectionTarget t;
    t.host = l.options.value(QStringLiteral("--host"));
    // Without --port the empty text converts to 0.
    t.port = l.options.value(QStringLiteral("--port")).toInt();
    t.socket = l.options.value(QStringLiteral("--socket"));
    t.user = l.options.value(QStringLiteral("--db-user"));
    t.password = password(l.options.value(QStringLiteral("--db-password")), in);
    return t;
}

QDate date(const QString& text) {
    // An impossible day such as 31.02.2024 gives an invalid QDate and is refused as an AdminError,
    // so the exit code is 1 and the usage text is not shown.
    const QDate d = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid())
        throw AdminError(QStringLiteral("Geçersiz tarih: ") + text);
    return d;
}

// Returns 0 when the command is done and 1 only when an upgrade left databases behind; other
// failures leave as exceptions.
int run(const QStringList& args, QTextStream& out, QTextStream& in) {
    if (args.isEmpty())
        throw UsageError();
    const QString command = args.first();
    const QStringList rest = args.mid(1);

    if (command == QStringLiteral("init")) {
        const CommandLine l = parse(rest, {}, {});
        if (l.positional.size() != 1)
            throw UsageError();
        out << "Genel veritabanı oluşturuldu: " << createGeneralDatabase(l.positional.at(0))
            << Qt::endl;
        return 0;
    }
    if (command == QStringLiteral("demo")) {
        const CommandLine l = parse(rest, {}, {});
        if (l.positional.size() != 1)
            throw UsageError();
        createDemoInstallation(l.positional.at(0));
        out << "Örnek kurulum hazır: " << l.positional.at(0) << " (kullanıcı ORMO, şirket DEMO)"
            << Qt::endl;
        return 0;
    }
    if (command == QStringLiteral("chart")) {
        const CommandLine l = parse(rest, {}, {});
        if (l.positional.isEmpty() || l.positional.size() > 2)
            throw UsageError();
        auto c = openGeneralDatabase(l.positional.at(0));
        // value(1) gives an empty string when DOSYA is omitted, where at(1) would be out of range.
        const LoadedChart loaded = loadStandardChart(*c, l.positional.value(1));
        out << "Standart hesap planı yüklendi: " << loaded.groups << " sınıf ve grup, "
            << loaded.accounts << " ana hesap" << Qt::endl;
        return 0;
    }
    if (command == QStringLiteral("user-add")) {
        const CommandLine l =
            parse(rest, {QStringLiteral("--name")}, {QStringLiteral("--all-rights")});
        if (l.positional.size() != 3)
            throw UsageError();
        auto c = openGeneralDatabase(l.positional.at(0));
        // The braces are evaluated left to right after the database has been opened, so a failed
        // open leaves the password line unread.
        addUser(*c, {l.positional.at(1), l.options.value(QStringLiteral("--name")),
                     password(l.positional.at(2), in),
                     l.flags.contains(QStringLiteral("--all-rights"))});
        out << "Kullanıcı eklendi: " << l.positional.at(1) << Qt::endl;
        return 0;
    }
    if (command == QStringLiteral("user-password")) {
        const CommandLine l = parse(rest, {}, {});
        if (l.positional.size() != 3)
            throw UsageError();
        auto c = openGeneralDatabase(l.positional.at(0));
        setUserPassword(*c, l.positional.at(1), password(l.positional.at(2), in));
        out << "Şifre değiştirildi: " << l.positional.at(1) << Qt::endl;
        return 0;
    }
    if (command == QStringLiteral("user-rights")) {
        const CommandLine l = parse(rest, {}, {});
        if (l.positional.size() != 4)
            throw UsageError();
        auto c = openGeneralDatabase(l.positional.at(0));
        setUserRights(*c, l.positional.at(1), l.positional.at(2), l.positional.at(3));
        out << "Yetkiler kaydedildi: " << l.positional.at(1) << u' ' << l.positional.at(2)
            << Qt::endl;
        return 0;
    }
    if (command == QStringLiteral("user-dates")) {
        const CommandLine l = parse(rest, {}, {});
        if (l.positional.size() != 4)
            throw UsageError();
        auto c = openGeneralDatabase(l.positional.at(0));
        setUserDates(*c, l.positional.at(1), date(l.positional.at(2)), date(l.positional.at(3)));
        out << "Tarih aralığı kaydedildi: " << l.positional.at(1) << Qt::endl;
        return 0;
    }
    if (command == QStringLiteral("company-add")) {
        const CommandLine l =
            parse(rest,
                  {QStringLiteral("--kind"), QStringLiteral("--path"), QStringLiteral("--host"),
                   QStringLiteral("--port"), QStringLiteral("--socket"),
                   QStringLiteral("--db-user"), QStringLiteral("--db-password")},
                  {});
        if (l.positional.size() != 3)
            throw UsageError();
        NewCompany company;
        company.code = l.positional.at(1);
        company.title = l.positional.at(2);
        bool ok = true;
        // A missing --kind means 1. Text that is not a number is a usage error, while a number
        // such as 2 parses here and is refused later by addCompany.
        company.kind = l.options.value(QStringLiteral("--kind"), QStringLiteral("1")).toInt(&ok);
        if (!ok)
            throw UsageError();
        // For kind 1 this is the company file, and empty selects Dedozaz/KOD.tdb in the program
        // folder; for kind 3 it is the database name and addCompany requires it.
        company.path = l.options.value(QStringLiteral("--path"));
        company.server.host = l.options.value(QStringLiteral("--host"));
        company.server.port = l.options.value(QStringLiteral("--port")).toInt();
        company.server.socket = l.options.value(QStringLiteral("--socket"));
        company.server.user = l.options.value(QStringLiteral("--db-user"));
        company.server.password = password(l.options.value(QStringLiteral("--db-password")), in);
        // The same test decides in addCompany whether the server is contacted. Without host or
        // socket a kind 3 company is only registered in the general database, and no settings are
        // written.
        const bool onServer = company.kind == 3 &&
                              (!company.server.host.isEmpty() || !company.server.socket.isEmpty());
        // Shown before the work, so that a refusal for a missing right is followed by the cure.
        if (company.kind == 3 && !company.path.isEmpty()) {
            out << "Programın sunucu hesabına gereken yetkiler (FILE yetkisi verilmemeli):"
                << Qt::endl;
            // The grants cover the company database and the work schemas whose names begin with it
            // and "_gecici_", both of which addCompany tries out.
            for (const QString& grant :
                 companyGrants(company.path, u'\'' + company.server.user + QStringLiteral("'@'%'")))
                out << "  " << grant << Qt::endl;
            out.flush();
        }
        auto c = openGeneralDatabase(l.positional.at(0));
        const AddedCompany added = addCompany(l.positional.at(0), *c, company);
        for (const QString& note : added.notes)
            out << note << Qt::endl;
        // The line is finished after the optional remark, so the result and the reason for missing
        // tables appear together.
        out << "Şirket eklendi: " << company.code << " (" << added.file << ')';
        if (!added.tablesCreated)
            out << "; tablolar oluşturulmadı: sunucu (--host veya --socket) verilmedi";
        out << Qt::endl;
        if (onServer) {
            // Written only after addCompany has succeeded, so settings for a server that refused
            // the connection or the rights check are not stored. The company is already registered
            // at this point, and a write failure does not undo that.
            const TMySqlAyarlari ayarlar{company.server.host, company.server.port,
                                         company.server.socket, company.server.user,
                                         company.server.password};
            if (!MySqlAyarlariniYaz(l.positional.at(0), ayarlar))
                throw AdminError(QStringLiteral("Sunucu ayarları Ormo-ayar.ini dosyasına "
                                                "yazılamadı"));
            out << "Sunucu ayarları Ormo-ayar.ini dosyasına yazıldı (yalnız sahibi okuyabilir)"
                << Qt::endl;
        }
        return 0;
    }
    if (command == QStringLiteral("upgrade")) {
        const CommandLine l = parse(rest, serverOptions(), {});
        if (l.positional.size() != 1)
            throw UsageError();
        // The result counts the databases not upgraded; any count above 0 becomes exit code 1, so
        // scripts notice a partial upgrade.
        const int notDone = upgradeInstallation(l.positional.at(0), server(l, in), out);
        if (notDone == 0)
            return 0;
        out << notDone << " veritabanı yükseltilmedi" << Qt::endl;
        return 1;
    }
    // Reached when no branch matched the command name.
    throw UsageError();
}
} // namespace

int runAdminCommand(const QStringList& arguments, QTextStream& out, QTextStream& err,
                    QTextStream& in) {
    // UsageError and AdminError both derive from std::runtime_error, so their handlers must stand
    // before the std::exception one, which would otherwise take them and lose the usage text and
    // exit code 2.
    try {
        return run(arguments, out, in);
    } catch (const UsageError&) {
        err << kUsage;
        err.flush();
        return 2;
    } catch (const AdminError& e) {
        err << "Hata: " << e.message() << Qt::endl;
        return 1;
    } catch (const db::DbError& e) {
        err << "Veritabanı hatası: " << e.message() << Qt::endl;
        return 1;
    } catch (const std::exception& e) {
        err << "Hata: " << e.what() << Qt::endl;
        return 1;
    }
}

} // namespace ormo::admin
