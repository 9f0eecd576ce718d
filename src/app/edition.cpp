#include "app/edition.h"

#include "config/config_reader.h"
#include "frame/console.h"
#include "frame/run_state.h"
#include "tribbs/board_data.h"

namespace zet {

void InstallEdition(const Edition& edition) {
  run.Product = edition.product;
  run.Program = edition.program;
  valueRule = edition.values;
  board.Layout = edition.board;
  console.shapedCursor = edition.shapedCursor;
}

}  // namespace zet
