// The live link to the results server, for the phone page and the TV: the server pushes each new
// version through /vivo (server-sent events) and the page then asks for estado.json; where the push
// does not work the page asks estado.json every few seconds with its ETag (304 when nothing is
// new). A phone back from sleep or from a lost Wi-Fi asks at once.
//   GR_VIVO.seguir({ aoEstado(estado), aoNoticia() }): aoEstado at each new version, aoNoticia at
//   any sign from the server that what the page shows is still its latest.
'use strict';

window.GR_VIVO = (function () {
  const CONSULTA_MS = 3000;
  const RECONEXAO_MS = 2000;

  function seguir(opcoes) {
    let versao = null;
    let etag = null;
    let consulta = null;
    let pedindo = false;
    let deNovo = false;
    const noticia = () => opcoes.aoNoticia && opcoes.aoNoticia();

    async function consultar() {
      if (pedindo) {
        deNovo = true;
        return;
      }
      pedindo = true;
      try {
        const resposta = await fetch('estado.json', { cache: 'no-store', headers: etag ? { 'If-None-Match': etag } : {} });
        if (resposta.status === 304) {
          noticia();
        } else if (resposta.ok) {
          const estado = await resposta.json();
          etag = resposta.headers.get('ETag');
          noticia();
          if (estado.versao !== versao) {
            versao = estado.versao;
            opcoes.aoEstado(estado);
          }
        }
      } catch (e) {
        // No network for now: the next push, look or wake-up asks again.
      } finally {
        pedindo = false;
        if (deNovo) {
          deNovo = false;
          consultar();
        }
      }
    }

    function sondar(sim) {
      if (sim && !consulta) {
        consulta = setInterval(consultar, CONSULTA_MS);
      } else if (!sim && consulta) {
        clearInterval(consulta);
        consulta = null;
      }
    }

    function conectar() {
      if (!window.EventSource) {
        sondar(true);
        return;
      }
      const fonte = new EventSource('vivo');
      fonte.addEventListener('open', () => sondar(false));
      fonte.addEventListener('versao', (evento) => {
        noticia();
        let dados = {};
        try {
          dados = JSON.parse(evento.data);
        } catch (e) {
          // not ours: look anyway
        }
        if (dados.versao !== versao) consultar();
      });
      fonte.addEventListener('pulso', noticia);
      fonte.addEventListener('error', () => {
        // The browser tries again by itself unless it gave up; meanwhile the page looks for itself.
        sondar(true);
        if (fonte.readyState === EventSource.CLOSED) setTimeout(conectar, RECONEXAO_MS);
      });
    }

    document.addEventListener('visibilitychange', () => {
      if (!document.hidden) consultar();
    });
    window.addEventListener('online', consultar);
    window.addEventListener('pageshow', (evento) => {
      if (evento.persisted) consultar();
    });
    consultar();
    conectar();
    return { consultar };
  }

  return { seguir };
})();
