// The money strings of a save that passed its self-check may still carry zeros in front
// or characters that are no digits (a file edited and signed again by hand). Right after
// the load they take the form the money arithmetic reads them in, so from then on their
// length is their value and the label shows what a payment takes.
#pragma once

namespace buzz {

class CurrencyData;

class LoadedMoney {
  public:
    /// Money, cash, the level-up reward and every price of `record` in canonical form;
    /// a value holding anything but digits is logged with a warning naming its field.
    static void Canonicalise(CurrencyData& record);
};

} // namespace buzz
