#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace ormo::db {
class Connection;
}

// A side's sums of the stock movement totals (Islem 1 in, 2 out) under their names, with the
// SQL over Stokhar each sums.
struct StokHareketToplami {
    const char* ad;
    const char* ifade;
};
inline constexpr StokHareketToplami kGirisToplamlari[] = {
    {"Girenmiktar", "Stokhar.Stasilmik"},
    {"GirenTutar", "Stokhar.Stasilmik * Stokhar.Stfiyat"},
    {"Girmik2", "Stokhar.Stadet2"}};
inline constexpr StokHareketToplami kCikisToplamlari[] = {
    {"Cikanmiktar", "Stokhar.Stasilmik"},
    {"CikanTutar", "Stokhar.Stasilmik * Stokhar.Stfiyat"},
    {"Cikmik2", "Stokhar.Stadet2"}};

// What the rows of the stock movement totals are written from.
struct StokHareketToplamSecimi {
    // "FROM Stokhar ... WHERE ..." of the movements of both sides that are summed, and its
    // values.
    QString Hareketler;
    QVariantMap HareketDegerleri;
    // The conditions on the cards, on Stokkart and on their sums (Stokhareket.<name>), and
    // their values.
    QStringList KartKosullari;
    QVariantMap KartDegerleri;
    // The order: by the sum named Toplam (an empty sum first, ties by the card's key); without
    // it "ORDER BY ..." of the cards' own columns.
    QString Toplam;
    QString KartSirasi;
};

// Each card's sums grouped in one pass over the movements into the work table Sthartopgrp, each
// sum over its side's rows alone (a card without movements of a side has none, NULL, as it has
// without any movement); then the cards that pass written with them to Sthartoprap in the
// order, numbered by Satir as written. By a sum, the cards without one come first by their key,
// the order's own order for them, and only those with one are sorted. One transaction, both
// tables emptied first.
void StokHareketToplamlariniYaz(ormo::db::Connection& Baglanti,
                                const StokHareketToplamSecimi& Secim);
