#pragma once
// An edition of the program as data: each subsystem's piece of it, chosen
// once by the program's main.
#include "config/config_reader.h"
#include "frame/product.h"
#include "frame/program.h"
#include "lists/files_lst.h"
#include "screens/screen_state.h"
#include "tribbs/board_layout.h"

namespace zet {

struct Edition {
  ProductEdition product;  ///< name, version, number form
  ProgramTable program;    ///< commands, ALL, usage text, end of run
  ValueRule values;        ///< how configuration values are delivered
  const BoardLayout* board = nullptr;  ///< data files and record layouts
  ListColumns columns;     ///< where FILES.LST entries keep size and date
  const ScreenForm* screens = &kFullScreenForm;  ///< markers and keys of SCREEN
  bool shapedCursor = false;  ///< a working cursor shape instead of a hidden cursor
};

/// ZetFL for the current board data layout.
extern const Edition kFullEdition;

/// Hands each subsystem the piece of `edition` that is the process's; the
/// edition's command entries hand the columns and the screens' form to
/// their runs.
void InstallEdition(const Edition& edition);

}  // namespace zet
