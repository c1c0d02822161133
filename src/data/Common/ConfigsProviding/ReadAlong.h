#pragma once
// Marks a parser whose config the game scene reads at its start and whose parsing needs
// nothing but the text it is given, so it may run on a worker thread: when another config of
// the same bundle is read ahead (the bundle is here then), this one is read ahead with it.
namespace Common::ConfigsProviding {

class ReadAlong {
public:
    virtual ~ReadAlong() = default;
};

}  // namespace Common::ConfigsProviding
