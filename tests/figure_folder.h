#pragma once

// Figure files written for a test into a folder of its own.
#include <charconv>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "geometry/model.h"
#include "geometry/point.h"

// A folder of its own for the figure files a test writes, removed after it.
class FigureFolder {
public:
    FigureFolder()
    {
        static int serial = 0;
        folder_ = std::filesystem::temp_directory_path() /
                  ("affinelab_steps_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
        std::filesystem::create_directories(folder_);
    }
    ~FigureFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    FigureFolder(const FigureFolder&) = delete;
    FigureFolder& operator=(const FigureFolder&) = delete;

    // A figure file of the points and the edges, each coordinate written so
    // that it reads back to the same double.
    std::string Write(const std::string& name, const std::vector<TPoint>& points,
                      const std::vector<TEdge>& edges)
    {
        std::string text = std::to_string(points.size()) + " vertices\n";
        for (const TPoint& p : points)
            text += Shortest(p.X) + " " + Shortest(p.Y) + "\n";
        text += std::to_string(edges.size()) + " edges\n";
        for (const TEdge& e : edges)
            text += std::to_string(e.A) + " " + std::to_string(e.B) + "\n";
        const std::filesystem::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

private:
    static std::string Shortest(double v)
    {
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
        return {buffer, end};
    }

    std::filesystem::path folder_;
};
