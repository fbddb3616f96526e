#pragma once
// Everything of the JSON layer: the document model (JToken.h, whose opening comment tells its shape), the
// exceptions, the text reader and writer, and the JSON table store.

#include "framework/json/JToken.h"
#include "framework/json/JsonException.h"
#include "framework/json/JsonLiteDB.h"
#include "framework/json/JsonReader.h"
#include "framework/json/JsonWriter.h"
