/*
 * Builds the PNG id sets from their scale-step ids. Each array has five slots (1x, 1.5x, 2x, 3x,
 * 4x), and any slot a constructor is not given is left at 0, meaning no picture for that step.
 */
#include "core/ui/ImageIDs.h"

namespace zel::core {

ImageIDs::ImageIDs(std::uint16_t light1, std::uint16_t light15, std::uint16_t light2, std::uint16_t dark1,
                   std::uint16_t dark15, std::uint16_t dark2)
    : light{light1, light15, light2, 0, 0}, dark{dark1, dark15, dark2, 0, 0} {}

ImageIDs::ImageIDs(std::uint16_t light1, std::uint16_t light15, std::uint16_t light2, std::uint16_t light3,
                   std::uint16_t light4, std::uint16_t dark1, std::uint16_t dark15, std::uint16_t dark2,
                   std::uint16_t dark3, std::uint16_t dark4)
    : light{light1, light15, light2, light3, light4}, dark{dark1, dark15, dark2, dark3, dark4} {}

ImageIDs::~ImageIDs() = default;

ImageWithRolloverIDs::ImageWithRolloverIDs(std::uint16_t light1, std::uint16_t lightRollover1, std::uint16_t dark1,
                                           std::uint16_t darkRollover1)
    : ImageIDs(light1, 0, 0, dark1, 0, 0), lightRollover{lightRollover1, 0, 0, 0, 0},
      darkRollover{darkRollover1, 0, 0, 0, 0} {}

ImageWithRolloverIDs::ImageWithRolloverIDs(std::uint16_t light1, std::uint16_t light15, std::uint16_t light2,
                                           std::uint16_t dark1, std::uint16_t dark15, std::uint16_t dark2)
    : ImageIDs(light1, light15, light2, dark1, dark15, dark2) {}

ImageWithRolloverIDs::ImageWithRolloverIDs(std::uint16_t light1, std::uint16_t light15, std::uint16_t light2,
                                           std::uint16_t light3, std::uint16_t light4, std::uint16_t dark1,
                                           std::uint16_t dark15, std::uint16_t dark2, std::uint16_t dark3,
                                           std::uint16_t dark4)
    : ImageIDs(light1, light15, light2, light3, light4, dark1, dark15, dark2, dark3, dark4) {}

ImageWithRolloverIDs::~ImageWithRolloverIDs() = default;

}  // namespace zel::core
