'use strict';
// The browser test kit: require('./lib') from a test in tests/web/.
module.exports = {
  ...require('./harness'),
  ...require('./touch'),
  ...require('./png'),
  ...require('./static-server'),
  ...require('./browser'),
};
