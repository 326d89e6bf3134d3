#pragma once

#include <QByteArray>
#include <QString>

// The XML files other programs import: one element a line without indentation, each line ended
// by CR LF, the text in ISO-8859-9 (glibc's iconv); a character that code page lacks is written
// as a character reference, and the characters XML reserves inside a text as entities.
class XmlDosyasi {
public:
    // The declaration line comes first.
    XmlDosyasi();

    // A line of markup as it stands ("<SALES_INVOICES>", "<DETAILS />").
    void satir(const QString& Isaret);
    // "<Ad>" Deger "</Ad>" with the value escaped.
    void eleman(const QString& Ad, const QString& Deger);

    const QByteArray& metin() const { return metin_; }

    // Writes the text to Dosya by a temporary file beside it, renamed over an existing one;
    // false when the folder takes no file.
    bool yaz(const QString& Dosya) const;

    // The value escaped for an element's text, in ISO-8859-9.
    static QByteArray kodla(const QString& Deger);

private:
    QByteArray metin_;
};
