// The global configuration image under a panel model, stand-alone or networked.
#pragma once

#include <cstdint>

#include "KRData/KRConf.h"
#include "KRData/krxprog.h"

namespace testutil {

// The image reset to the model's defaults with the network byte of the panel-wide record set as
// asked; the image's network flag follows only where the model's family offers a network.
inline bool useModel(int model, bool network)
{
    KRConf *image = KRConf::instance();
    if (image->init_model(model) != 0)
        return false;
    const uint8_t flag = network ? 1 : 0;
    image->set_data(2, &flag, 1, KRData::krx::OFF_NETWORK);
    return true;
}

} // namespace testutil
