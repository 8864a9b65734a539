#pragma once
// A header in a folder that is no layer: the layer check must name the file.
