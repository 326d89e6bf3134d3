#pragma once

#include "accounts/filtre_kosulu.h"

struct CariFiltre;

// What besides the filter record narrows a list of cards: whether passive cards show when the
// status is "Hepsi" (Params.Pasifcrsec for the picker, Params.Pasifcari for the card list), the
// user's authority level (a user of level n sees cards of level n or more; 0 sees all) and the
// chosen group (-1 every group, 0 cards without one).
struct CariListeKapsami {
    bool PasifGoster = true;
    int KullaniciSeviyesi = 0;
    int SeciliGrup = -1;
};

// The conditions of a card list over Carikart (and tables joined to it), in the order the
// lists add them: code and title ranges, city, title contains, status, authority level, the
// word over the contact, address and note fields, the group.
FiltreKosulu CariFiltreKosulu(const CariFiltre& Filtre, const CariListeKapsami& Kapsam);

// True when any of the six texts of the filter is set (the word does not count): the lists
// then say "Filitreli".
bool CariFiltreMetniVar(const CariFiltre& Filtre);
