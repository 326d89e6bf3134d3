#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class QProcess;

// A print service of the test's own: a CUPS scheduler started in a temporary folder, listening
// on a local socket there, which the process's print calls then reach. Its queues are raw
// queues whose device is a file of that folder, so a test reads back the bytes a job sent.
class CupsSunucusu {
public:
    // The process's one server, started on first use; null (with the reason in `hata`) when
    // the scheduler cannot be started.
    static CupsSunucusu* Ortak(QString* hata = nullptr);
    ~CupsSunucusu();

    // A raw queue (made the default when asked); emptied when it exists already.
    void KuyrukEkle(const QString& Ad, bool Varsayilan = false);
    void KuyrukSil(const QString& Ad);
    // The queue refuses (false) or accepts new jobs again.
    void JobKabul(const QString& Ad, bool Kabul);
    // Every byte the queue's device received so far, after its jobs have ended.
    QByteArray Cikti(const QString& Ad);
    void CiktiTemizle(const QString& Ad);
    int IsSayisi(const QString& Ad); // jobs that ended on the queue (completed or cancelled)

private:
    CupsSunucusu() = default;
    bool baslat(QString& hata);
    bool yonet(const QStringList& komut, QString* cikti = nullptr);
    QString cikisDosyasi(const QString& Ad) const;

    QTemporaryDir dir_;
    std::unique_ptr<QProcess> cupsd_;
};
