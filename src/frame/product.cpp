/*
 * Writes counts in the number form that run.Product selects.
 */
#include "frame/product.h"

#include "frame/run_state.h"
#include "frame/text.h"

namespace zet {

std::string CountText(std::int64_t n) {
  return run.Product.numbers == NumberForm::Grouped ? GroupThousands(n) : IntText(n);
}

}  // namespace zet
