#pragma once
// The users window frmKorisnici and its dialog frmKorisniciChange. The rules of a save live in
// shell/users.h; this is their window, on the list-window component.

namespace registers {

// Opens the users window unless it is open; only for the administrator level.
void KORISNICI();

} // namespace registers
