#pragma once
// The dialogue panel's elements and the state of the dialogue on show.
namespace dw {

struct DiaCon {};

}  // namespace dw
