// PNG image ids of widgets: the resource ids of a picture for the screen scale steps 1x,
// 1.5x, 2x, 3x and 4x, in the light and the dark UI theme (and, with rollover, for the
// mouse over the widget). An id of 0 means no picture for that step.
#pragma once
#include <array>
#include <cstdint>

namespace zel::core {

class ImageIDs {
public:
    using Steps = std::array<std::uint16_t, 5>;

    Steps light{};
    Steps dark{};

    ImageIDs() = default;
    ImageIDs(const ImageIDs& other) = default;
    ImageIDs& operator=(const ImageIDs& other) = default;
    // Light 1x, 1.5x, 2x, then dark 1x, 1.5x, 2x.
    ImageIDs(std::uint16_t light1, std::uint16_t light15, std::uint16_t light2, std::uint16_t dark1,
             std::uint16_t dark15, std::uint16_t dark2);
    // Light 1x to 4x, then dark 1x to 4x.
    ImageIDs(std::uint16_t light1, std::uint16_t light15, std::uint16_t light2, std::uint16_t light3,
             std::uint16_t light4, std::uint16_t dark1, std::uint16_t dark15, std::uint16_t dark2, std::uint16_t dark3,
             std::uint16_t dark4);
    virtual ~ImageIDs();
};

class ImageWithRolloverIDs : public ImageIDs {
public:
    Steps lightRollover{};
    Steps darkRollover{};

    ImageWithRolloverIDs() = default;
    ImageWithRolloverIDs(const ImageWithRolloverIDs& other) = default;
    ImageWithRolloverIDs& operator=(const ImageWithRolloverIDs& other) = default;
    // The 1x pictures only: light, light rollover, dark, dark rollover.
    ImageWithRolloverIDs(std::uint16_t light1, std::uint16_t lightRollover1, std::uint16_t dark1,
                         std::uint16_t darkRollover1);
    // As the six-id ImageIDs; no rollover pictures.
    ImageWithRolloverIDs(std::uint16_t light1, std::uint16_t light15, std::uint16_t light2, std::uint16_t dark1,
                         std::uint16_t dark15, std::uint16_t dark2);
    // As the ten-id ImageIDs; no rollover pictures.
    ImageWithRolloverIDs(std::uint16_t light1, std::uint16_t light15, std::uint16_t light2, std::uint16_t light3,
                         std::uint16_t light4, std::uint16_t dark1, std::uint16_t dark15, std::uint16_t dark2,
                         std::uint16_t dark3, std::uint16_t dark4);
    ~ImageWithRolloverIDs() override;
};

}  // namespace zel::core
