// One archiver front-end; ZET_FRONTEND_NAME says which ("PKZIP.EXE").
#include <string>
#include <vector>

#include "front_end.h"

int main(int argc, char** argv) {
  return zet::frontend::RunFrontEnd(ZET_FRONTEND_NAME, std::vector<std::string>(argv + 1, argv + argc));
}
